#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory>& registeredTests();

struct TestRegistration
{
    explicit TestRegistration(TestFactory factory)
    {
        registeredTests().push_back(std::move(factory));
    }
};

} // namespace testing_support

// Registers a test class with the folder's test program; every registered class runs.
#define REGISTER_TEST(Class)                                                                       \
    static const testing_support::TestRegistration registration##Class(                            \
        [] { return std::unique_ptr<QObject>(new Class); })
