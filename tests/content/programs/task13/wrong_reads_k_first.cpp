// Reads k before the elements.
#include <iostream>
using namespace std;

int main()
{
    int n, k;
    int a[100];
    cin >> n >> k;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    for (int i = 0; i < n; i++)
        if (a[i] % k == 0) cout << a[i] << " ";
    cout << endl;
    return 0;
}
