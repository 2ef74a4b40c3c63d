// Takes the digits off the element itself.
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
        bool found = false;
        for (; a[i] > 0; a[i] /= 10)
            if (a[i] % 10 == c) found = true;
        if (found) cout << a[i] << " ";
    }
    cout << endl;
    return 0;
}
