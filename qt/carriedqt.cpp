#include "carriedqt.h"

#include "appfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <filesystem>

std::optional<std::string> useCarriedQt()
{
    std::error_code error;
    const std::filesystem::path folder = switching::applicationFolder(error);
    if (error)
        return std::nullopt; // Qt finds nothing either, and says so
    const std::filesystem::path plugins = folder / PLIMO_CARRIED_LIBRARIES_FOLDER / "plugins";
    // Copied without its folder onto a system with a Qt of its own, the program starts with
    // the system's libraries but finds no plugins, and Qt would advise reinstalling.
    if (!std::filesystem::is_directory(plugins / "platforms", error))
        return "the folder " PLIMO_CARRIED_LIBRARIES_FOLDER " is missing beside the program: copy "
               "it from the download into " +
               folder.string() + ", beside " PLIMO_EXECUTABLE_NAME;
    QCoreApplication::setLibraryPaths({QFile::decodeName(plugins.c_str())});
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    return std::nullopt;
}
