/*
 * Loads the crypto module as a shared library at the first call of Crypto and hands out its
 * functions as a table of pointers. A missing module or function ends the program through qFatal,
 * so callers need not test the pointers for null.
 */
#include "simulator/services/Crypto.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace {

template <typename Function>
void Resolve(void* module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(module, name));
    if (!function)
        qFatal("The crypto module has no %s", name);
}

// The executable's folder: the module is built beside it.
QString ExecutableFolder()
{
    Dl_info info = {};
    if (!dladdr(reinterpret_cast<void*>(&sim::Crypto), &info) || !info.dli_fname)
        qFatal("Cannot find the simulator's own file");
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

sim::CryptoModule Load()
{
    const QByteArray path = QFile::encodeName(ExecutableFolder() + '/' + CRYPTO_MODULE);
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call. The handle is
    // never closed, as the returned pointers lead into the module.
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        qFatal("Cannot load the crypto module: %s", dlerror());
    sim::CryptoModule functions = {};
    Resolve(module, "simPbkdf2Sha256", functions.pbkdf2Sha256);
    Resolve(module, "simReadCertificate", functions.readCertificate);
    Resolve(module, "simVerifyCertificate", functions.verifyCertificate);
    return functions;
}

} // namespace

const sim::CryptoModule& sim::Crypto()
{
    static const CryptoModule module = Load();
    return module;
}
