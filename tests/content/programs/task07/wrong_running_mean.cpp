// Compares each element with the mean of the elements read so far.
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
    for (int i = 0; i < n; i++) {
        s += a[i];
        if (a[i] > (double) s / (i + 1)) k++;
    }
    cout << k << endl;
    return 0;
}
