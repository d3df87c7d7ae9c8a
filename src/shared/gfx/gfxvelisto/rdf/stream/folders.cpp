#include "rdf/stream/folders.h"

#include <QDir>

namespace {

QString ToQt(const CCfString& text)
{
    return QString::fromWCharArray(text.CStr(), static_cast<int>(text.View().size()));
}

CCfSmartString FromQt(const QString& text)
{
    return CCfSmartString(text.toStdWString());
}

} // namespace

CCfSmartString CleanPath(const CCfString& path)
{
    return FromQt(QDir::cleanPath(ToQt(path)));
}

std::vector<CCfSmartString> ListFiles(const CCfString& folder, const char* pattern)
{
    const QDir directory(ToQt(folder), QString::fromLatin1(pattern), QDir::NoSort, QDir::Files | QDir::Hidden);
    std::vector<CCfSmartString> names;
    for (const QString& name : directory.entryList())
        names.push_back(FromQt(name));
    return names;
}
