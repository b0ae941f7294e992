#pragma once

// How a data file is stored. The caller always names the format; nothing guesses it from the
// file's name or bytes.
enum kzFileFormat : int {
    KZ_FILE_RAW = 0,        // the bytes as they are
    KZ_FILE_SCRAMBLED = 1,  // every byte scrambled
    KZ_FILE_KZZ = 2,        // one deflate stream (zlib or gzip wrapper), then scrambled; read only
};
