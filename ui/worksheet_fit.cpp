// The sizes of the worksheet's view and the window's fit to its content:
// measured here from the widgets the sheet draws, applied by the view.
#include "ui/ingredient_app.h"

#include "ui/layout_helpers.h"
#include "ui/platform/screen_fit.h"
#include "ui/sheet/sheet_field.h"
#include "ui/sheet/sheet_view.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace panuvo {

namespace {

constexpr int AMOUNT_CHARS = 10;
constexpr int EXTRA_NAME_CHARS = 15;
constexpr int MIN_WORKSHEET_HEIGHT = 60; // px: a few rows stay visible

constexpr int KERNING_ALLOWANCE =
    2;                          // px a name may shape wider than its glyphs' advances add up to
constexpr int MOST_SHAPED = 64; // names measured exactly, of the widest by their glyphs

// The advances of single characters, looked up once each.
class CharAdvances {
public:
    explicit CharAdvances(const QFontMetricsF& metrics) : metrics_(metrics) { table_.fill(-1); }
    // The sum of the advances of `text`'s characters.
    qreal sum(const QString& text) {
        const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = begin + text.size();
        const qreal known = known_sum(begin, end);
        return known >= 0 ? known : sum_looking_up(begin, end);
    }

private:
    // The sum from the table alone, or -1 if a character is not in it yet.
    // A font's advances are whole 64ths of a pixel, so a name's sum is exact
    // in any order: two running sums, each waiting on its own additions
    // only, add up to what one would.
    [[gnu::noinline]] qreal known_sum(const char16_t* c, const char16_t* end) const {
        qreal even = 0;
        qreal odd = 0;
        for (; end - c >= 2; c += 2) {
            const float first = c[0] < table_.size() ? table_[c[0]] : -1;
            const float second = c[1] < table_.size() ? table_[c[1]] : -1;
            if (first < 0 || second < 0)
                return -1;
            even += first;
            odd += second;
        }
        if (c != end) {
            const float last = *c < table_.size() ? table_[*c] : -1;
            if (last < 0)
                return -1;
            even += last;
        }
        return even + odd;
    }

    [[gnu::noinline]] qreal sum_looking_up(const char16_t* c, const char16_t* end) {
        qreal sum = 0;
        for (; c != end; ++c) {
            const float kept = *c < table_.size() ? table_[*c] : -1;
            sum += kept >= 0 ? kept : look_up(*c);
        }
        return sum;
    }

    qreal look_up(char16_t c) {
        const qreal advance = metrics_.horizontalAdvance(QChar(c));
        if (c < table_.size())
            table_[c] = float(advance);
        return advance;
    }

    const QFontMetricsF& metrics_;
    std::array<float, 0x3000> table_; // Latin, Greek, Cyrillic and more
};

// The width a label asks for to show each of `texts` followed by " :" on
// one line, as QLabel measures it (the shaped text's advance, rounded up), of
// the widest. Shaping every name of a long catalogue takes longer than a
// start-up may; the sum of a name's character advances tells which names
// can be the widest, and only those are shaped.
int widest_label_text(const QFont& font, const QStringList& names) {
    const QFontMetricsF metrics(font);
    CharAdvances advances(metrics);
    const QString tail = QStringLiteral(" :");
    // The widest by their sums, and by their place among equal sums, in
    // decreasing order: kept in a heap of that many, not a list of all.
    constexpr std::size_t kept = MOST_SHAPED + 1;
    std::vector<std::pair<qreal, qsizetype>> sums;
    sums.reserve(kept);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::pair<qreal, qsizetype> entry(advances.sum(names[i]), i);
        if (sums.size() < kept) {
            sums.push_back(entry);
            std::push_heap(sums.begin(), sums.end(), std::greater<>());
        } else if (entry > sums.front()) {
            std::pop_heap(sums.begin(), sums.end(), std::greater<>());
            sums.back() = entry;
            std::push_heap(sums.begin(), sums.end(), std::greater<>());
        }
    }
    std::sort_heap(sums.begin(), sums.end(), std::greater<>());
    const qreal tail_width = metrics.horizontalAdvance(tail);
    qreal widest = 0;
    int shaped = 0;
    for (const auto& [sum, i] : sums) {
        const qreal at_most = sum + tail_width + KERNING_ALLOWANCE;
        if (at_most < widest)
            break;
        // Many names of nearly one width: the rest are taken at their bound.
        if (shaped++ == MOST_SHAPED) {
            widest = at_most;
            break;
        }
        widest = std::max(widest, metrics.horizontalAdvance(names[i] + tail));
    }
    return int(std::ceil(widest));
}

} // namespace

// The window takes the size its content asks for, measured again after each
// language switch, whose names may be longer or shorter. A long catalogue
// would make the window taller than the screen: then the sheet alone
// scrolls, and everything below it stays in view.
void IngredientApp::fit_to_content() {
    // Widgets added to the window after it was shown appear through queued
    // calls, and a changed label tells the rows around it through a posted
    // layout request: until both have run, the window asks for the old room.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    apply_worksheet_sizes();
    fit_worksheet_to_screen();
    root->adjustSize();
    keep_on_screen(root);
}

void IngredientApp::fit_worksheet_to_screen() {
    const QSize content = sheet_view->content_size();
    QSize area = content;
    const int room = room_for_content(root).height();
    const int around = root->sizeHint().height() - input_frame->sizeHint().height();
    if (around + content.height() > room) {
        const int scrollbar = sheet_view->verticalScrollBar()->sizeHint().width();
        area = QSize(content.width() + scrollbar, std::max(room - around, MIN_WORKSHEET_HEIGHT));
    }
    sheet_view->setFixedSize(area);
    for (QWidget* w = sheet_view; w; w = w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
}

int IngredientApp::widest_label(Lang lang) {
    std::optional<int>& widest = widest_labels_[index_of(lang)];
    if (!widest)
        widest = widest_label_text(sheet_view->font(), data_.INGREDIENTS[index_of(lang)]);
    return *widest;
}

// The sheet's fields and labels are drawn as the window's line edits and
// labels would show them: measured on one of each.
void IngredientApp::apply_worksheet_sizes() {
    SheetField amount;
    set_width_in_chars(&amount, AMOUNT_CHARS);
    SheetField extra_name;
    set_width_in_chars(&extra_name, EXTRA_NAME_CHARS);
    const QLabel unit_label(QStringLiteral("(g) :"));
    WorksheetMeasures measures;
    measures.widest_label = widest_label(language);
    measures.extra_name_width = extra_name.width();
    measures.amount_width = amount.width();
    measures.unit_label_width = unit_label.sizeHint().width();
    measures.field_height = amount.sizeHint().height();
    measures.row_height = std::max(measures.field_height, unit_label.sizeHint().height());
    sheet_view->set_measures(measures);
}

} // namespace panuvo
