#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace panuvo {

// A text that every field bound to it shows, following each change at once.
class SharedText : public QObject {
    Q_OBJECT
public:
    explicit SharedText(const QString& initial) : value_(initial) {}
    const QString& get() const { return value_; }
    void set(const QString& value);
    // Shows the value in `field` from now on.
    void bind(QLineEdit* field);

signals:
    void changed(const QString& value);

private:
    QString value_;
};

} // namespace panuvo
