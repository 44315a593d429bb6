/*
 * Words a failed file operation as a short Russian phrase for the program's messages. A folder or
 * a device in the file's place is named at once; any other failure is brought to an errno through
 * errnoOf, which on Windows also maps the system's own codes. The errno is then worded by the
 * intended use where a path is missing or access is refused, else by a fixed table, and by its
 * bare name or number when the table has no row for it.
 */
#include "platform/FailureReason.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace mirt::platform {

#ifdef _WIN32

// Many system codes fold into one errno, the nearest in meaning, so both platforms share one set
// of phrases. An unlisted code gives 0, which is no errno: failureReason then prints the raw code,
// while errnoOfOpen turns it into EINVAL.
int errnoOfWindows(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return ENOENT;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        // A file another program holds open without sharing is treated as refused access.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_PRIVILEGE_NOT_HELD:
            return EACCES;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_PARAMETER:
        // openRegular sets this code itself when it refuses a folder or a device, so that refusal
        // arrives as EINVAL.
        case ERROR_INVALID_FUNCTION:
            return EINVAL;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        case ERROR_NOT_SAME_DEVICE:
            return EXDEV;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
#ifdef EDQUOT
        case ERROR_DISK_QUOTA_EXCEEDED:
            return EDQUOT;
#endif
        case ERROR_FILE_TOO_LARGE:
            return EFBIG;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
        case ERROR_IO_DEVICE:
            return EIO;
        case ERROR_NOT_READY:
            return ENXIO;
        case ERROR_BUSY:
            return EBUSY;
        case ERROR_TOO_MANY_OPEN_FILES:
            return EMFILE;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_NOT_SUPPORTED:
            return ENOTSUP;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            return EPIPE;
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
        case ERROR_NETWORK_UNREACHABLE:
            return ENETUNREACH;
        case ERROR_OPERATION_ABORTED:
            return ECANCELED;
        default:
            return 0;
    }
}

#endif

std::string failureReason(TargetKind kind, FileUse use) {
    switch (kind) {
        case TargetKind::DIRECTORY:
            return "это папка, а не файл";
        case TargetKind::OTHER:
            return "это не обычный файл (устройство или канал)";
        // Neither kind explains a failure by itself, so both are worded as a path not found: with
        // READ the answer is "файл не найден".
        case TargetKind::MISSING:
        case TargetKind::REGULAR:
            break;
    }
    return failureReason(std::make_error_code(std::errc::no_such_file_or_directory), use);
}

namespace {

// A row of kReasons; `reason` points to a string literal, which nobody frees.
struct ErrnoReason {
    int code;
    const char* reason;
};

// The reasons that do not depend on the use, by errno: what a file operation (an open, a read, a
// write, a rename, a lock, a listing) can give, on a local disk, a network one or a device.
constexpr ErrnoReason kReasons[] = {
    {EISDIR, "это папка, а не файл"},
    {ENOTDIR, "часть пути — файл, а не папка"},
    {ELOOP, "слишком длинная цепочка символических ссылок"},
    {ENAMETOOLONG, "слишком длинный путь"},
    {EINVAL, "недопустимое имя файла или действие с ним"},
    {EILSEQ, "недопустимые символы в имени файла"},
    {EEXIST, "файл уже существует"},
    {ENOTEMPTY, "папка не пуста"},
    {EXDEV, "файл нельзя переместить на другой диск"},
    {EMLINK, "слишком много ссылок на файл или папку"},
    {ENOSPC, "на диске нет места"},
#ifdef EDQUOT
    {EDQUOT, "превышена дисковая квота"},
#endif
    {EFBIG, "файл больше допустимого размера"},
    {EOVERFLOW, "файл слишком большой"},
    {EROFS, "диск доступен только для чтения"},
    {EIO, "ошибка ввода-вывода"},
#ifdef EREMOTEIO
    {EREMOTEIO, "ошибка ввода-вывода на удалённом устройстве"},
#endif
#ifdef EUCLEAN
    {EUCLEAN, "файловая система повреждена"},
#endif
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "открыто слишком много файлов"},
    {ENOMEM, "недостаточно памяти"},
    {ENOBUFS, "недостаточно памяти"},
    {EBUSY, "файл или устройство заняты"},
    {ETXTBSY, "файл занят выполняемой программой"},
    {EAGAIN, "файл временно недоступен"},
    {EWOULDBLOCK, "файл временно недоступен"},
    {ENOLCK, "нет свободных блокировок файлов"},
    {EDEADLK, "взаимная блокировка файлов"},
    {EINTR, "действие прервано"},
    {ECANCELED, "действие отменено"},
    {ETIMEDOUT, "истекло время ожидания"},
    {ENXIO, "устройство или адрес недоступны"},
    {ENODEV, "нет такого устройства"},
#ifdef ENOMEDIUM
    {ENOMEDIUM, "в устройстве нет носителя"},
#endif
#ifdef EMEDIUMTYPE
    {EMEDIUMTYPE, "неверный тип носителя"},
#endif
    {ENOTSUP, "файловая система не поддерживает это действие"},
    {EOPNOTSUPP, "файловая система не поддерживает это действие"},
    {ENOSYS, "система не поддерживает это действие"},
    {EBADF, "неверный дескриптор файла"},
    {EPIPE, "канал закрыт"},
    {ESPIPE, "в этом файле нельзя перейти к позиции"},
#ifdef ESTALE
    {ESTALE, "сетевой файл больше недоступен"},
#endif
    {ENOTCONN, "сетевой ресурс недоступен"},
    {ECONNRESET, "сетевой ресурс недоступен"},
    {ECONNABORTED, "сетевой ресурс недоступен"},
    {ECONNREFUSED, "сетевой ресурс недоступен"},
    {ENETDOWN, "сетевой ресурс недоступен"},
    {ENETUNREACH, "сетевой ресурс недоступен"},
    {EHOSTUNREACH, "сетевой ресурс недоступен"},
#ifdef EHOSTDOWN
    {EHOSTDOWN, "сетевой ресурс недоступен"},
#endif
#ifdef ENOKEY
    {ENOKEY, "нет ключа к зашифрованному файлу"},
    {EKEYEXPIRED, "нет ключа к зашифрованному файлу"},
    {EKEYREVOKED, "нет ключа к зашифрованному файлу"},
    {EKEYREJECTED, "нет ключа к зашифрованному файлу"},
#endif
};

// An errno no file operation is expected to give, named as the system names it where it can.
std::string otherErrno(int code) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 32)
    // The name is null for a number the library doesn't know, and the number is printed instead. A
    // known one such as ENOTTY gives "системная ошибка ENOTTY".
    if (const char* name = ::strerrorname_np(code)) return std::string("системная ошибка ") + name;
#endif
    return "системная ошибка с кодом " + std::to_string(code);
}

}  // namespace

int errnoOf(const std::error_code& error) {
    // A generic code maps to itself and a system code to its generic equivalent, if the library
    // knows one; a category without a mapping, such as that of stream errors, keeps its own and
    // ends as 0 below.
    const std::error_condition c = error.default_error_condition();
#ifdef _WIN32
    // a Windows error, as the system's own functions give it
    if (c.category() != std::generic_category() && error.category() == std::system_category())
        return errnoOfWindows(static_cast<DWORD>(error.value()));
#endif
    return c.category() == std::generic_category() ? c.value() : 0;
}

std::string failureReason(const std::error_code& error, FileUse use) {
    if (!error) return "причина неизвестна";
    const int number = errnoOf(error);
    // The value printed is the one in the error's own category, since no errno stands for it.
    if (number == 0) return "системная ошибка с кодом " + std::to_string(error.value());
    const std::error_condition c(number, std::generic_category());
    // ENOENT, and the two refusals of access after it, are worded by the use and return here; that
    // is why kReasons has no rows for them.
    if (c == std::errc::no_such_file_or_directory)
        return use == FileUse::READ                            ? "файл не найден"
               : use == FileUse::WRITE || use == FileUse::LOOK ? "путь не найден"
                                                               : "папка не найдена";
    // EACCES and EPERM read the same to a user. The last phrase of the chain is the one for LIST.
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
        return use == FileUse::READ    ? "нет прав на чтение файла"
               : use == FileUse::WRITE ? "нет прав на запись"
               : use == FileUse::LOOK  ? "нет прав на доступ к папке на пути"
                                       : "нет прав на чтение папки";
    // The first matching row wins. Some errno names share a number on some systems (EAGAIN and
    // EWOULDBLOCK on Linux), which a table allows and the cases of a switch would not, so rows
    // that may coincide must carry the same phrase.
    for (const auto& [code, reason] : kReasons)
        if (c.value() == code) return reason;
    return otherErrno(c.value());
}

}  // namespace mirt::platform
