// Takes 1 for a prime.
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
        bool prime = true;
        for (int d = 2; d * d <= a[i]; d++)
            if (a[i] % d == 0) prime = false;
        if (prime) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
