#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QRect>
#include <QString>
#include <optional>

namespace testing_support {

// An object on the accessibility bus: the bus name of its program and its path there.
struct Accessible
{
    QString service;
    QDBusObjectPath path;
};

// A number an object gives through its value interface, with its range.
struct AccessibleValue
{
    double current = 0;
    double minimum = 0;
    double maximum = 0;
};

// The desktop's accessibility bus (AT-SPI) as a screen reader reads it: the programs that
// registered there and what their windows export, asked over D-Bus and nothing else.
class AccessibilityBus
{
public:
    // Turns the desktop's accessibility on, as a screen reader does, and connects to its bus.
    // Empty when connected; otherwise why the bus could not be made.
    QString connect();

    // The program registered under its application name, once it has registered.
    std::optional<Accessible> program(const QString& name) const;
    // The first object below `root`, depth first, whose accessible name is `name`.
    std::optional<Accessible> find(const Accessible& root, const QString& name) const;
    QList<Accessible> children(const Accessible& object) const;
    QString name(const Accessible& object) const;
    // Empty when the object exports no value interface.
    std::optional<AccessibleValue> value(const Accessible& object) const;
    // Where the object is on the screen.
    QRect extents(const Accessible& object) const;

private:
    QVariant property(const Accessible& object, const QString& interface,
                      const QString& name) const;

    QDBusConnection m_bus{QString()};
};

} // namespace testing_support
