// A right solution.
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
    int s = 0;
    for (int i = 0; i < n; i++)
        s += a[i];
    cout << fixed << setprecision(2) << (double) s / n << endl;
    return 0;
}
