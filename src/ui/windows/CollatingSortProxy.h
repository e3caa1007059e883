#pragma once

// A sorting proxy that orders texts as German names are ordered (CompareGerman) and numbers as
// numbers: a column of names sorts "Özdemir" after "Nowak", not after "Zander".

#include <QSortFilterProxyModel>

namespace velmora {

class CollatingSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace velmora
