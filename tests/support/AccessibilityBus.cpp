/*
 * Reaches the AT-SPI accessibility bus and reads programs' accessible objects through it.
 * connect() must succeed first: it registers the D-Bus types for object references, sets IsEnabled
 * through the session bus launcher, asks for the bus address and opens a connection named
 * "accessibility" into m_bus. It returns an empty string on success, or the reason it failed.
 * program() looks among the registry root's children, and find() searches a subtree depth first,
 * both matching on the Name property. Every query is a single blocking call, and any error comes
 * back as an empty result.
 */
#include "AccessibilityBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>

// Lets Accessible be wrapped in a QVariant so that QtDBus can marshal it.
Q_DECLARE_METATYPE(testing_support::Accessible)

namespace testing_support {

namespace {

const QString kLauncher = QStringLiteral("org.a11y.Bus");
const QString kLauncherPath = QStringLiteral("/org/a11y/bus");
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString kValueInterface = QStringLiteral("org.a11y.atspi.Value");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Tells GetExtents to report screen coordinates.
constexpr uint kScreenCoordinates = 0;

} // namespace

// An object reference travels as a structure of the bus name and the path.
QDBusArgument& operator<<(QDBusArgument& argument, const Accessible& object)
{
    // A reference is written as the structure (so): the bus name, then the path. The reader must
    // use the same order.
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Accessible& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

QString AccessibilityBus::connect()
{
    // The types must be registered before any reply holding a list of references is decoded.
    qDBusRegisterMetaType<Accessible>();
    qDBusRegisterMetaType<QList<Accessible>>();
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return QStringLiteral("no D-Bus session bus: ") + session.lastError().message();
    // The switch a screen reader turns on; programs that start afterwards register their windows.
    QDBusMessage enable = QDBusMessage::createMethodCall(kLauncher, kLauncherPath, kProperties,
                                                         QStringLiteral("Set"));
    enable << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
           << QVariant::fromValue(QDBusVariant(true));
    // An error reply here means the launcher could not turn accessibility on.
    const QDBusMessage enabled = session.call(enable);
    if (enabled.type() == QDBusMessage::ErrorMessage)
        return QStringLiteral("the accessibility bus cannot be started (at-spi2-core): ") +
               enabled.errorMessage();
    const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
        kLauncher, kLauncherPath, kLauncher, QStringLiteral("GetAddress")));
    if (!address.isValid())
        return QStringLiteral("no address of the accessibility bus: ") + address.error().message();
    // The connection is opened by name, so it can be found again under "accessibility".
    m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("accessibility"));
    if (!m_bus.isConnected())
        return QStringLiteral("cannot connect to the accessibility bus: ") +
               m_bus.lastError().message();
    return QString();
}

// Only the registry root's direct children are compared, and the first with a matching name is
// returned.
std::optional<Accessible> AccessibilityBus::program(const QString& name) const
{
    for (const Accessible& program : children({kRegistry, QDBusObjectPath(kRoot)}))
        if (this->name(program) == name)
            return program;
    return std::nullopt;
}

// Depth first: a child is compared before its descendants, and its whole subtree is searched
// before its next sibling. The root itself is never compared.
std::optional<Accessible> AccessibilityBus::find(const Accessible& root, const QString& name) const
{
    for (const Accessible& child : children(root)) {
        if (this->name(child) == name)
            return child;
        if (std::optional<Accessible> found = find(child, name))
            return found;
    }
    return std::nullopt;
}

QList<Accessible> AccessibilityBus::children(const Accessible& object) const
{
    const QDBusReply<QList<Accessible>> reply = m_bus.call(QDBusMessage::createMethodCall(
        object.service, object.path.path(), kAccessibleInterface, QStringLiteral("GetChildren")));
    // A failed call gives an empty list, so the object is treated as having no children.
    return reply.isValid() ? reply.value() : QList<Accessible>();
}

QString AccessibilityBus::name(const Accessible& object) const
{
    return property(object, kAccessibleInterface, QStringLiteral("Name")).toString();
}

// An object without the Value interface gives nullopt. A property that cannot be read converts to
// 0.0.
std::optional<AccessibleValue> AccessibilityBus::value(const Accessible& object) const
{
    const QDBusReply<QStringList> interfaces = m_bus.call(QDBusMessage::createMethodCall(
        object.service, object.path.path(), kAccessibleInterface, QStringLiteral("GetInterfaces")));
    if (!interfaces.isValid() || !interfaces.value().contains(kValueInterface))
        return std::nullopt;
    return AccessibleValue{
        property(object, kValueInterface, QStringLiteral("CurrentValue")).toDouble(),
        property(object, kValueInterface, QStringLiteral("MinimumValue")).toDouble(),
        property(object, kValueInterface, QStringLiteral("MaximumValue")).toDouble()};
}

QRect AccessibilityBus::extents(const Accessible& object) const
{
    QDBusMessage ask = QDBusMessage::createMethodCall(object.service, object.path.path(),
                                                      QStringLiteral("org.a11y.atspi.Component"),
                                                      QStringLiteral("GetExtents"));
    ask << kScreenCoordinates;
    const QDBusReply<QRect> reply = m_bus.call(ask);
    return reply.isValid() ? reply.value() : QRect();
}

QVariant AccessibilityBus::property(const Accessible& object, const QString& interface,
                                    const QString& name) const
{
    QDBusMessage ask = QDBusMessage::createMethodCall(object.service, object.path.path(),
                                                      kProperties, QStringLiteral("Get"));
    ask << interface << name;
    const QDBusReply<QDBusVariant> reply = m_bus.call(ask);
    // A failed call gives an invalid QVariant, which name() turns into an empty string.
    return reply.isValid() ? reply.value().variant() : QVariant();
}

} // namespace testing_support
