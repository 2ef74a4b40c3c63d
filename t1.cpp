#include<iostream>
using namespace std;

int main()
{
    int a[100];          // masiv ot 100 elementa
    int n;               // broy na elementite
    int s = 0;           // suma na elementite

    // vavezhdane na broya na elementite
    cin >> n;

    // vavezhdane na elementite na masiva
    for (int i = 0; i < n; i++)
        cin >> a[i];

    // sumirane na elementite
    for (int i = 0; i < n; i++)
        s = s + a[i];

    cout << s << endl;   // izvezhdane na sumata
    return 0;
}
