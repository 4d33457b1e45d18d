// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace brontolex::sound {

namespace {

// Chosen with a speech recogniser held to the 45 names: the American voice
// was understood best (the British and default English voices lost four to
// six names more), and 120 words a minute is slow enough for a child while
// still sounding like one word. A name is one word, so no word gap is set.
const QStringList espeak_arguments{
    QStringLiteral("-v"),  QStringLiteral("en-us"),    QStringLiteral("-s"),
    QStringLiteral("120"), QStringLiteral("--stdout"), QStringLiteral("--stdin"),
};

} // namespace

std::optional<QHash<QString, QString>> read_spoken_spellings(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the spoken spellings %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QHash<QString, QString> spellings;
    QTextStream in(&file);
    int line_number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++line_number;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        if (cells.size() != 2 || cells[0].trimmed().isEmpty() || cells[1].trimmed().isEmpty()) {
            *error = QStringLiteral("%1 line %2: expected a name, a tab and what to say").arg(path).arg(line_number);
            return std::nullopt;
        }
        spellings.insert(cells[0].trimmed(), cells[1].trimmed());
    }
    return spellings;
}

std::optional<Signal> speak(const QString &words, QString *error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (program.isEmpty()) {
        *error = QStringLiteral("espeak-ng is not installed (Debian package espeak-ng); it speaks the species names");
        return std::nullopt;
    }
    QProcess espeak;
    espeak.start(program, espeak_arguments);
    espeak.write(words.toUtf8() + '\n');
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(60'000) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0) {
        *error = QStringLiteral("espeak-ng failed on \"%1\": %2")
                     .arg(words, QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    QString format_error;
    const auto pcm = pcm_from_wav(espeak.readAllStandardOutput(), &format_error);
    if (!pcm) {
        *error = QStringLiteral("espeak-ng gave no usable sound for \"%1\": %2").arg(words, format_error);
        return std::nullopt;
    }
    Signal signal;
    signal.reserve(pcm->size());
    for (const std::int16_t sample : *pcm)
        signal.push_back(static_cast<float>(sample) / 32768.0f);
    Signal trimmed = trim_quiet_ends(signal, 0.01, 0.03);
    if (trimmed.empty()) {
        *error = QStringLiteral("espeak-ng said nothing for \"%1\"").arg(words);
        return std::nullopt;
    }
    return trimmed;
}

} // namespace brontolex::sound
