// Keeps the last of the elements with equally many divisors.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int best = 0, bestCount = 0;
    for (int i = 0; i < n; i++) {
        int d = 0;
        for (int k = 1; k <= a[i]; k++)
            if (a[i] % k == 0) d++;
        if (d >= bestCount) {
            bestCount = d;
            best = a[i];
        }
    }
    cout << best << endl;
    return 0;
}
