#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

std::vector<TestFactory>& registeredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}

} // namespace testing_support

// Runs every test class of the folder's program; fails when any of them fails.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    int failures = 0;
    for (const auto& factory : testing_support::registeredTests()) {
        const std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}
