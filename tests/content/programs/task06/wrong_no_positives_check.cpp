// Divides even when there is no positive element.
#include <iostream>
#include <iomanip>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int s = 0, k = 0;
    for (int i = 0; i < n; i++)
        if (a[i] > 0) {
            s += a[i];
            k++;
        }
    cout << fixed << setprecision(2) << (double) s / k << endl;
    return 0;
}
