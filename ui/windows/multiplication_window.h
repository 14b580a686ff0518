#pragma once

#include "texts/language.h"
#include "ui/windows/secondary_window.h"

#include <QList>
#include <functional>

class QGridLayout;
class QLineEdit;

namespace panuvo {

// The multiplication window: seven lines of pieces times weight per piece,
// a multiplier and a divisor, with Enter and Cancel. It opens with its first
// count focused and selected.
class MultiplicationWindow : public SecondaryWindow {
public:
    MultiplicationWindow(QWidget* owner, Lang lang, std::function<void()> on_enter,
                         std::function<void()> on_close);
    const QList<QLineEdit*>& counts() const { return counts_; }
    const QList<QLineEdit*>& weights() const { return weights_; }
    QLineEdit* multiplier() const { return multiplier_; }
    QLineEdit* divisor() const { return divisor_; }

private:
    void add_piece_rows(Lang lang);
    void add_factor_rows(Lang lang);
    void add_buttons(Lang lang);

    std::function<void()> on_enter_;
    QGridLayout* grid_;
    QList<QLineEdit*> counts_;
    QList<QLineEdit*> weights_;
    QLineEdit* multiplier_ = nullptr;
    QLineEdit* divisor_ = nullptr;
};

} // namespace panuvo
