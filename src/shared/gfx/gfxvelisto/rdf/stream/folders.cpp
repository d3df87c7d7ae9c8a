#include "rdf/stream/folders.h"

#include <QDir>

namespace {

QString ToQt(const CCfString& text)
{
    return QString::fromWCharArray(text.CStr(), static_cast<int>(text.View().size()));
}

CCfSmartString FromQt(const QString& text)
{
    return CCfString(text.toStdWString());
}

} // namespace

CCfSmartString CleanPath(const CCfString& path)
{
    return FromQt(QDir::cleanPath(ToQt(path)));
}

std::vector<CCfSmartString> ListFiles(const CCfString& folder, const char* ending)
{
    // No name filter: the regular expression behind one crashes when memory runs out while it matches.
    std::vector<CCfSmartString> names;
    for (const QString& name : QDir(ToQt(folder)).entryList(QStringList(), QDir::Files | QDir::Hidden, QDir::NoSort)) {
        if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            names.push_back(FromQt(name));
    }
    return names;
}
