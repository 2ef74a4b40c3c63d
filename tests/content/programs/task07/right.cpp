// A right solution.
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
    for (int i = 0; i < n; i++)
        s += a[i];
    double avg = (double) s / n;
    int k = 0;
    for (int i = 0; i < n; i++)
        if (a[i] > avg) k++;
    cout << k << endl;
    return 0;
}
