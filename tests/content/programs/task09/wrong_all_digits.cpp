// Sums all the digits.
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
        for (int x = a[i]; x > 0; x /= 10)
            s += x % 10;
    cout << s << endl;
    return 0;
}
