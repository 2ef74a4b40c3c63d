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
    int minV = a[0];
    for (int i = 1; i < n; i++)
        if (a[i] < minV) minV = a[i];
    cout << minV << endl;
    return 0;
}
