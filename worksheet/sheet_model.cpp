#include "worksheet/sheet_model.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <utility>

namespace panuvo {

SheetModel::SheetModel(const QStringList& names, const std::array<QString, 3>& extra_names)
    : rows_(std::size_t(names.size()) + EXTRA_INGREDIENTS.size()), readings_(rows_.size()),
      names_(names), default_extra_names_(extra_names) {
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        rows_[std::size_t(extra_row(i))].name = extra_names[std::size_t(i)];
    enabled_fields_ = row_count() + int(EXTRA_INGREDIENTS.size());
}

int SheetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : row_count();
}

int SheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

int SheetModel::column_of(bool extra, Field field) {
    if (field == Field::name)
        return extra ? 0 : -1;
    return extra ? 2 : 1;
}

std::optional<Field> SheetModel::field_at(const QModelIndex& index) const {
    if (!index.isValid())
        return std::nullopt;
    const bool extra = is_extra(index.row());
    if (index.column() == column_of(extra, Field::amount))
        return Field::amount;
    if (extra && index.column() == column_of(extra, Field::name))
        return Field::name;
    return std::nullopt;
}

QModelIndex SheetModel::cell(int row, Field field) const {
    const int column = column_of(is_extra(row), field);
    return column < 0 ? QModelIndex() : index(row, column);
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const std::optional<Field> field = field_at(index);
    const bool label_cell = index.column() == (is_extra(row) ? 1 : 0);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (field)
            return text(row, *field);
        return label_cell ? QVariant(label(row)) : QVariant();
    case Qt::AccessibleTextRole:
        if (field)
            return accessible_name(row, *field);
        return label_cell ? QVariant(label(row)) : QVariant();
    case NoteRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return field == Field::amount ? QVariant(note(row)) : QVariant();
    default:
        return {};
    }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::optional<Field> field = field_at(index);
    if (!field || role != Qt::EditRole || !enabled(index.row(), *field))
        return false;
    set_text(index.row(), *field, value.toString());
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
    const std::optional<Field> field = field_at(index);
    if (!field)
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEditable;
    if (enabled(index.row(), *field))
        flags |= Qt::ItemIsEnabled;
    return flags;
}

const QString& SheetModel::text(int row, Field field) const {
    const Row& r = rows_[std::size_t(row)];
    return field == Field::amount ? r.amount : r.name;
}

void SheetModel::set_text(int row, Field field, const QString& text) {
    Row& r = rows_[std::size_t(row)];
    if (field == Field::name && !is_extra(row))
        return;
    QString& held = field == Field::amount ? r.amount : r.name;
    if (held == text)
        return;
    held = text;
    if (field == Field::name) {
        changed(row, 0, COLUMNS - 1); // it names the row's amount too
        return;
    }
    readings_[std::size_t(row)] = read_amount(text);
    r.note.clear();
    const int column = column_of(is_extra(row), field);
    changed(row, column, column);
}

void SheetModel::set_amount(int row, double amount) {
    set_text(row, Field::amount, display_number(amount));
}

bool SheetModel::enabled(int row, Field field) const {
    const Row& r = rows_[std::size_t(row)];
    return field == Field::amount ? r.amount_enabled : is_extra(row) && r.name_enabled;
}

void SheetModel::set_enabled(int row, Field field, bool enabled) {
    if (field == Field::name && !is_extra(row))
        return;
    Row& r = rows_[std::size_t(row)];
    bool& held = field == Field::amount ? r.amount_enabled : r.name_enabled;
    if (held == enabled)
        return;
    held = enabled;
    enabled_fields_ += enabled ? 1 : -1;
    const int column = column_of(is_extra(row), field);
    changed(row, column, column);
}

void SheetModel::set_all_enabled(bool enabled) {
    begin_changes();
    for (int row = 0; row < row_count(); ++row) {
        set_enabled(row, Field::amount, enabled);
        set_enabled(row, Field::name, enabled);
    }
    end_changes();
}

void SheetModel::set_note(int row, const QString& note) {
    Row& r = rows_[std::size_t(row)];
    if (r.note == note)
        return;
    r.note = note;
    const int column = column_of(is_extra(row), Field::amount);
    changed(row, column, column);
}

QString SheetModel::label(int row) const {
    return is_extra(row) ? QStringLiteral("(g) :") : names_[row] + QStringLiteral(" :");
}

QString SheetModel::accessible_name(int row, Field field) const {
    if (!is_extra(row))
        return field == Field::amount ? names_[row] : QString();
    QString shown = rows_[std::size_t(row)].name.trimmed();
    if (shown.isEmpty())
        shown = default_extra_names_[std::size_t(row - ingredient_rows())];
    const QString grams = QStringLiteral("(g)");
    if (field == Field::name || shown.endsWith(grams))
        return shown;
    return shown + u' ' + grams;
}

void SheetModel::set_names(const QStringList& names) {
    const qsizetype rows = ingredient_rows();
    if (names.size() == rows) {
        names_ = names; // shared, not copied
    } else {
        for (qsizetype row = 0; row < std::min(rows, names.size()); ++row)
            names_[row] = names[row];
    }
    if (rows > 0) {
        begin_changes();
        changed(0, 0, COLUMNS - 1);
        changed(int(rows) - 1, 0, COLUMNS - 1);
        end_changes();
    }
}

void SheetModel::set_default_extra_names(const std::array<QString, 3>& names) {
    default_extra_names_ = names;
    begin_changes();
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        changed(extra_row(i), 0, COLUMNS - 1);
    end_changes();
}

void SheetModel::begin_changes() {
    ++change_depth_;
}

void SheetModel::end_changes() {
    if (--change_depth_ > 0 || first_changed_ < 0)
        return;
    const int first = std::exchange(first_changed_, -1);
    const int last = std::exchange(last_changed_, -1);
    emit dataChanged(index(first, 0), index(last, COLUMNS - 1));
}

void SheetModel::changed(int row, int first_column, int last_column) {
    if (change_depth_ == 0) {
        emit dataChanged(index(row, first_column), index(row, last_column));
        return;
    }
    first_changed_ = first_changed_ < 0 ? row : std::min(first_changed_, row);
    last_changed_ = std::max(last_changed_, row);
}

} // namespace panuvo
