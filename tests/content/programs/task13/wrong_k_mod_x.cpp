// Tests whether the element divides k.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int k;
    cin >> k;
    for (int i = 0; i < n; i++)
        if (k % a[i] == 0) cout << a[i] << " ";
    cout << endl;
    return 0;
}
