#include "gui/common/language_switch.h"

#include "gui/common/desktop_look.h"
#include "gui/common/qt_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace velmorax {

namespace {

// The program's translator belongs to the application object, so it lives as long as it does
// and the next switch finds and replaces it.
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
    // Qt's own texts (context menus, shortcut names, standard buttons) in the same language.
    installQtTranslation(code);
    qputenv(kLanguageVariable, code.toLatin1());
}

} // namespace velmorax
