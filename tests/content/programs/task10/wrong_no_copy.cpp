// Takes the digits off the element itself.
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
        while (a[i] > 0) {
            d += a[i] % 10;
            a[i] /= 10;
        }
        if (d % 2 == 0) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
