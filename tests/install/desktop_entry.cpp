#include "install/desktop_entry.h"

#include <QFile>

namespace panuvo::testing {

namespace {

// The string-level escapes of a value: \s \n \t \r \\.
QString unescape_value(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        out += next == u's'   ? QChar(u' ')
               : next == u'n' ? QChar(u'\n')
               : next == u't' ? QChar(u'\t')
               : next == u'r' ? QChar(u'\r')
                              : next;
    }
    return out;
}

// The first argument of a command line: a quoted one with its backslash
// escapes undone, or the text up to the first blank.
QString first_argument(const QString& command) {
    if (!command.startsWith(u'"'))
        return command.section(u' ', 0, 0);
    QString out;
    for (qsizetype i = 1; i < command.size() && command[i] != u'"'; ++i) {
        if (command[i] == u'\\' && i + 1 < command.size())
            ++i;
        out += command[i];
    }
    return out;
}

} // namespace

QHash<QString, QString> read_desktop_entry(const QString& path) {
    QFile file(path);
    QHash<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool in_entry = false;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.startsWith(u'['))
            in_entry = line == u"[Desktop Entry]";
        else if (in_entry && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

QString exec_program(const QString& exec) {
    return first_argument(unescape_value(exec)).replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace panuvo::testing
