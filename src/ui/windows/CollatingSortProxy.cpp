/*
 * Orders two cells with CompareGerman only when both hold strings under the sort role. Any other
 * pair, such as two numbers or a string and a number, is left to QSortFilterProxyModel's own
 * comparison.
 */
#include "ui/windows/CollatingSortProxy.h"

#include "commands/database/GermanOrder.h"

namespace velmora {

bool CollatingSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return CompareGerman(a.toString(), b.toString()) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace velmora
