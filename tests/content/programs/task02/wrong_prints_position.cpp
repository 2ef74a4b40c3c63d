// Prints where the maximum is instead of its value.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int maxPos = 0;
    for (int i = 1; i < n; i++)
        if (a[i] > a[maxPos]) maxPos = i;
    cout << maxPos << endl;
    return 0;
}
