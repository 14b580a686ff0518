#pragma once

#include "data/reference_data.h"
#include "texts/texts.h"
#include "ui/platform/desktop.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/toolkit_translation.h"
#include "ui/shared_text.h"
#include "ui/startup/component_check.h"
#include "worksheet/sheet_history.h"
#include "worksheet/sheet_model.h"
#include "worksheet/sheet_totals.h"
#include "worksheet/total_decision.h"
#include "worksheet/uncounted_amounts.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace panuvo {

class Announcement;
struct RecipeFill;
class SheetView;
struct SheetTexts;

// What the application needs from outside, handed in by the entry.
struct AppServices {
    const ReferenceData& data;
    Dialogs& dialogs;
    Desktop& desktop;
    int notice_ms = COMPONENT_NOTICE_MS; // duration of each start-up notice
};

// The application on the main window: the worksheet, the current language,
// the widgets and the secondary windows, with every user operation.
class IngredientApp {
public:
    // Builds the whole main window on `root`, which the entry created.
    IngredientApp(QWidget* root, AppServices services);
    IngredientApp(const IngredientApp&) = delete;
    IngredientApp& operator=(const IngredientApp&) = delete;

    // False when the main window was closed during the start-up notices.
    bool started() const { return started_; }
    // The worksheet's rows: what every operation reads and writes.
    const SheetModel& sheet() const { return *sheet_; }
    SheetModel& sheet() { return *sheet_; }

    // Worksheet (ui/worksheet_actions.cpp).
    const QStringList& get_ingredients() const;
    const ConversionMap& get_conversions() const;
    void calculate_total();
    void reset_values();
    void set_language(Lang new_language);
    void rescale_values(double new_total);
    void load_recipe(const QString& selected_recipe);
    // The recipe at `line` of the current language's recipe list.
    void load_recipe_at(int line);

    // Main window (ui/ingredient_app.cpp).
    void disable_ui_elements();
    void enable_ui_elements();
    void on_language_select(int index);
    void update_language();

    // Secondary windows (ui/recipe_window.cpp, ui/multiplication_window.cpp).
    void open_recipe_window();
    void on_recipe_window_close();
    QStringList get_recipe_names() const;
    void open_multiplication_window();
    void on_mult_window_close();
    void process_multiplication(QWidget* window);

    // Sharing (ui/sharing_actions.cpp).
    void send_email();
    void generate_pdf();
    void print_document();
    // What the three read from the window to build the sheet listing.
    SheetTexts sheet_texts() const;

    QWidget* root;
    Lang language = Lang::FR;
    // The amount fields and the extra rows' name fields by row name: the
    // sheet's row that holds each.
    const QHash<QString, int>& entries() const { return rows_by_name(language); }
    QHash<QString, int> extraname_entries;
    SharedText total_var{QStringLiteral("0 g")};
    SharedText newtotal_var{QStringLiteral("0")};
    QPointer<QWidget> recipe_window;
    QPointer<QWidget> mult_window;
    QList<QPushButton*> buttons;
    QComboBox* language_menu = nullptr;
    QWidget* input_frame = nullptr;
    SheetView* sheet_view = nullptr; // in input_frame, drawing the sheet
    QWidget* button_frame = nullptr;
    QWidget* total_frame = nullptr;
    QWidget* rescale_frame = nullptr;

    QWidget* bottom_frame = nullptr;
    QWidget* top_frame = nullptr;
    QWidget* output_row = nullptr;
    QLabel* language_label = nullptr;
    QPushButton* mail_btn = nullptr;
    QPushButton* pdf_btn = nullptr;
    QPushButton* print_btn = nullptr;
    QPushButton* close_btn = nullptr;
    QLabel* recipe_label = nullptr;
    QPushButton* choose_btn = nullptr;
    QPushButton* calc_btn = nullptr;
    QPushButton* reset_btn = nullptr;
    QLabel* total_label = nullptr;
    QLineEdit* total_entry = nullptr;
    QLabel* newtotal_label = nullptr;
    QLineEdit* newtotal_entry = nullptr;
    QPushButton* rescale_btn = nullptr;

    // The multiplication window's fields, valid while it is open.
    QList<QLineEdit*> left_entries;
    QList<QLineEdit*> right_entries;
    QLineEdit* multiply_entry = nullptr;
    QLineEdit* divide_entry = nullptr;

private:
    void create_blocks();
    void set_fields_enabled(bool enabled);
    void fit_to_content();
    void fit_worksheet_to_screen();
    int widest_label(Lang lang);
    void apply_worksheet_sizes();
    void create_language_menu();
    void create_input_fields();
    void create_recipe_section();
    void create_total_display();
    void create_rescale_section();
    void set_tab_order();

    // Marks on the amount fields that count for nothing (ui/uncounted_marks.cpp):
    // set after each calculation, from the amounts it read in row order, gone
    // when the field's text changes.
    void mark_uncounted_fields(const std::vector<AmountReading>& amounts);
    // Marks the amount fields flagged in `uncounted`, by row, and only those.
    void show_marks(const std::vector<bool>& uncounted);
    void set_mark(int row, Uncounted why);
    void translate_marks();

    // Undo of the whole sheet (ui/sheet_undo.cpp). Each operation that
    // overwrites what the baker typed is one step, and so is everything
    // between locking and unlocking the main window. An operation's writes
    // reach the view as one change.
    class SheetStep {
    public:
        explicit SheetStep(IngredientApp& app) : app_(app) {
            app_.begin_sheet_step();
            app_.sheet_->begin_changes();
        }
        ~SheetStep() {
            app_.sheet_->end_changes();
            app_.end_sheet_step();
        }
        SheetStep(const SheetStep&) = delete;
        SheetStep& operator=(const SheetStep&) = delete;

    private:
        IngredientApp& app_;
    };
    void create_undo_shortcuts();
    void show_undo_hints();
    void undo_sheet();
    void redo_sheet();
    QLineEdit* focused_field() const;
    void begin_sheet_step();
    void end_sheet_step();
    void begin_locked_step();
    void end_locked_step();
    SheetSnapshot sheet_snapshot() const;
    void show_snapshot(const SheetSnapshot& sheet);

    // Has screen readers speak the displays after each change, wherever the
    // focus is (ui/total_announcement.cpp).
    void announce_totals_on_change();
    void announce_totals();

    // Where the keyboard focus goes back when a secondary window closes.
    void remember_focus(QWidget* opener);
    void give_focus_back();

    QString text_of(Key key) const { return text(language, key); }
    bool secondary_window_open() const { return recipe_window || mult_window; }
    // Each row's conversion factor in the current language, in row order.
    std::vector<double> row_factors() const;
    // The switch that set_language makes one step of, undo and redo none.
    void switch_language(Lang new_language);
    // Shows the current language's entry in the selector.
    void show_language_in_menu();
    void move_rows_to_names(Lang old_language);
    bool names_in_place(Lang from, Lang to) const;
    // The extra rows by their keys, and the ingredient rows by the names of
    // `lang` at their positions.
    const QHash<QString, int>& rows_by_name(Lang lang) const;
    std::array<QString, 3> default_extra_names() const;
    void reset_extra_names();
    void fill_recipe(const RecipeFill& fill);
    void show_error(const QString& message);
    // A sheet whose total is too large to compute is neither calculated nor
    // shared: shows the box that says so and returns true.
    bool refuse_total_too_large();
    // Shows `total` in both displays, or the box that refuses it; tells which.
    bool show_total(const TotalDecision& total);

    const ReferenceData& data_;
    Dialogs& dialogs_;
    Desktop& desktop_;
    int notice_ms_;
    bool started_ = false;
    std::unique_ptr<SheetModel> sheet_;
    // Each language's widest label, measured at its first use: the font's
    // advance of every name costs more than a switch may.
    std::array<std::optional<int>, LANGUAGES.size()> widest_labels_;
    // Keyed at the first operation that looks a row up by name, not at
    // start-up, and again only for another language's names.
    mutable QHash<QString, int> rows_by_name_;
    mutable std::optional<Lang> keyed_language_;
    QPointer<QWidget> return_focus_;
    Announcement* totals_announcement_ = nullptr; // owned by the main window
    SheetHistory history_;
    SheetSnapshot step_before_;
    int step_depth_ = 0;
    bool locked_step_ = false;
    ToolkitTranslation toolkit_texts_{toolkit_translations_dir()};
};

} // namespace panuvo
