// Prints the element once for every time the digit occurs.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    int c;
    cin >> c;
    for (int i = 0; i < n; i++) {
        for (int x = a[i]; x > 0; x /= 10)
            if (x % 10 == c) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
