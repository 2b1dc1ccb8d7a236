#include "ui/language.h"

#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmorax {

namespace {

// The translators belong to the application object, so they live as long as it does and the
// next switch finds and replaces them.
void replaceTranslator(const QString& name, const QString& file, const QString& directory) {
    QCoreApplication* app = QCoreApplication::instance();
    delete app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(app);
    translator->setObjectName(name);
    if (translator->load(file, directory)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

std::vector<std::string> systemLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        languages.push_back(toStdString(language));
    }
    return languages;
}

void useLanguage(Language language) {
    const QString code = toQString(languageCode(language));
    // German is the language the program is written in; only the others need a translation.
    replaceTranslator(QStringLiteral("velmoraxTranslator"),
                      language == Language::German ? QString() : QStringLiteral("velmorax_") + code,
                      QStringLiteral(":/i18n"));
    // Qt's own texts are English in the source; the other languages take Qt's translation.
    replaceTranslator(QStringLiteral("qtTranslator"),
                      language == Language::English ? QString() : QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    qputenv(kLanguageVariable, code.toLatin1());
}

} // namespace velmorax
