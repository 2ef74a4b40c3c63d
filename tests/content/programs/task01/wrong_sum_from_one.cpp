// Starts the sum at the second element.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int s = 0;
    for (int i = 1; i < n; i++)
        s += a[i];
    cout << s << endl;
    return 0;
}
