// Looks at the last digit only.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int c;
    cin >> c;
    for (int i = 0; i < n; i++) {
        if (a[i] % 10 == c) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
