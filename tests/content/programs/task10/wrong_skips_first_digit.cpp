// Stops before the first digit.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    for (int i = 0; i < n; i++) {
        int d = 0;
        for (int x = a[i]; x > 9; x /= 10)
            d += x % 10;
        if (d % 2 == 0) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
