// Prints the mean without two decimals.
#include <iostream>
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
    double avg = 0;
    if (k > 0)
        avg = (double) s / k;
    cout << avg << endl;
    return 0;
}
