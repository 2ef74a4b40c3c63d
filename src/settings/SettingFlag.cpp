#include "SettingFlag.h"

namespace settings {

int SettingFlag(const core::TextList& table, int n)
{
    const QString item = table.item(n);
    if (item.isEmpty())
        return 0;
    const char16_t first = item.front().unicode();
    return first >= u'0' && first <= u'9' ? first - u'0' : 0;
}

} // namespace settings
