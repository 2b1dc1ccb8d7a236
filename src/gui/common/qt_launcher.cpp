#include "gui/common/qt_launcher.h"

#include "gui/common/qt_text.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velmorax {

namespace {

// Long enough for a loaded machine to start a small program; the window waits only this long
// for the start, never for the end.
constexpr int kStartTimeoutMs = 10000;

} // namespace

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory, const Environment& environment,
                       ProgramFinished finished) {
    const QString path = toQString(program);
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QStringList list;
    for (const auto& argument : arguments) {
        list << toQString(argument);
    }
    // Without a parent: the process outlives the window that started it and deletes itself
    // when it has ended.
    auto* process = new QProcess;
    process->setProgram(path);
    process->setArguments(list);
    process->setWorkingDirectory(toQString(workingDirectory));
    process->setStandardOutputFile(QProcess::nullDevice());
    if (!environment.empty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) {
            variables.insert(toQString(name), toQString(value));
        }
        process->setProcessEnvironment(variables);
    }
#ifdef Q_OS_WIN
    // The helper's window opens minimised and takes the focus.
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    QObject::connect(
        process, &QProcess::finished, process,
        [process, finished = std::move(finished)](int exitCode, QProcess::ExitStatus status) {
            const ProgramExit exit{status == QProcess::NormalExit && exitCode == 0,
                                   process->readAllStandardError().toStdString()};
            process->deleteLater();
            if (finished) {
                finished(exit);
            }
        });
    process->start();
    if (!process->waitForStarted(kStartTimeoutMs)) {
        delete process;
        return false;
    }
    return true;
}

} // namespace velmorax
