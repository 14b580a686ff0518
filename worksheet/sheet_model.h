#pragma once

#include "data/extra_rows.h"
#include "worksheet/sheet_totals.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace panuvo {

// The two text fields a row may have: every row's amount, and an extra
// row's name.
enum class Field { amount, name };

// The worksheet's rows: the one place that holds what every row shows and
// what the baker typed into it. Operations write here, the main window's
// view draws from here, and a screen reader reads from here.
//
// The ingredient rows come first, in catalogue order, then the three extra
// rows. As a table of three columns, laid out as the window shows them: an
// ingredient row is its label "name :" and its amount field; an extra row
// its name field, the label "(g) :" and its amount field.
class SheetModel : public QAbstractTableModel {
public:
    static constexpr int COLUMNS = 3;
    // The mark of an amount cell that counts for nothing: its note, empty
    // for none (also under Qt::ToolTipRole and Qt::AccessibleDescriptionRole).
    static constexpr int NoteRole = Qt::UserRole;

    // Every amount holds "0"; `names` are the ingredient names of the current
    // language, `extra_names` the extra rows' default names.
    SheetModel(const QStringList& names, const std::array<QString, 3>& extra_names);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int row_count() const { return int(rows_.size()); }
    int ingredient_rows() const { return row_count() - int(EXTRA_INGREDIENTS.size()); }
    bool is_extra(int row) const { return row >= ingredient_rows(); }
    // The row of extra row `index` (0 to 2).
    int extra_row(int index) const { return ingredient_rows() + index; }
    // The field a cell holds, and the cell of a field.
    std::optional<Field> field_at(const QModelIndex& index) const;
    QModelIndex cell(int row, Field field) const;
    static int column_of(bool extra, Field field);

    const QString& text(int row, Field field) const;
    // A new amount text clears the row's mark: a mark holds for the text
    // that was marked. An ingredient row has no name.
    void set_text(int row, Field field, const QString& text);
    // The amount in display number form.
    void set_amount(int row, double amount);
    // Every amount text as the totals read it, in row order, read when it
    // was written.
    const std::vector<AmountReading>& amount_readings() const { return readings_; }

    bool enabled(int row, Field field) const;
    void set_enabled(int row, Field field, bool enabled);
    // Every field of every row; how many take typing now.
    void set_all_enabled(bool enabled);
    int enabled_fields() const { return enabled_fields_; }

    const QString& note(int row) const { return rows_[std::size_t(row)].note; }
    void set_note(int row, const QString& note);

    // "name :" of an ingredient row, "(g) :" of an extra row.
    QString label(int row) const;
    // What a screen reader calls the field: an ingredient by its name; an
    // extra row by the name it shows, or by its default name while blank,
    // and its amount by that name in grams.
    QString accessible_name(int row, Field field) const;

    // The ingredient names of a new language, by row; a shorter list leaves
    // the rows below it as they are. The extra rows' default names likewise.
    void set_names(const QStringList& names);
    void set_default_extra_names(const std::array<QString, 3>& names);

    // Writes between the two are told to the views as one change of the
    // rows they touched, not one per cell: a reset writes every row.
    void begin_changes();
    void end_changes();

private:
    struct Row {
        QString amount = QStringLiteral("0");
        QString name; // extra rows only
        QString note;
        bool amount_enabled = true;
        bool name_enabled = true;
    };
    void changed(int row, int first_column, int last_column);

    std::vector<Row> rows_;
    std::vector<AmountReading> readings_;
    QStringList names_;
    std::array<QString, 3> default_extra_names_;
    int enabled_fields_ = 0;
    int change_depth_ = 0;
    int first_changed_ = -1; // rows changed inside begin_changes, or -1
    int last_changed_ = -1;
};

} // namespace panuvo
