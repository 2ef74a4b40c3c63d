// Stops before the square root.
#include <iostream>
using namespace std;

int main()
{
    int n;
    int a[100];
    cin >> n;
    for (int i = 0; i < n; i++)
        cin >> a[i];
    for (int i = 0; i < n; i++) {
        bool prime = a[i] > 1;
        for (int d = 2; d * d < a[i]; d++)
            if (a[i] % d == 0) prime = false;
        if (prime) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
