// Starts the maximum at 0.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int maxV = 0;
    for (int i = 0; i < n; i++)
        if (a[i] > maxV) maxV = a[i];
    cout << maxV << endl;
    return 0;
}
