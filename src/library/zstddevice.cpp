// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/zstddevice.h"

#include <zstd.h>

namespace plv {

// The input buffer starts empty, so the first readData() call fills it before decompressing.
ZstdDevice::ZstdDevice(QIODevice *compressed, QObject *parent)
    : QIODevice(parent), m_compressed(compressed), m_context(ZSTD_createDCtx())
{
    m_input.resize(qsizetype(ZSTD_DStreamInSize()));
    m_input.resize(0);
}

ZstdDevice::~ZstdDevice()
{
    ZSTD_freeDCtx(m_context);
}

// peek() looks at the first four bytes without consuming them, so the device can still be read
// from the start afterwards.
bool ZstdDevice::isCompressed(QIODevice &device)
{
    const QByteArray start = device.peek(4);
    return start == QByteArrayView("\x28\xb5\x2f\xfd", 4);
}

// Loops until at least one byte comes out. The end of the compressed input is a clean end only
// when the last ZSTD_decompressStream() call returned 0, meaning a frame was finished and flushed;
// otherwise it is an error. Once m_failed is set, every later read fails at once. m_compressedRead
// adds up all the compressed bytes taken in.
qint64 ZstdDevice::readData(char *data, qint64 maxSize)
{
    if (m_failed)
        return -1;
    ZSTD_outBuffer output{data, size_t(maxSize), 0};
    while (output.pos == 0 && maxSize > 0) {
        if (m_inputPos == m_input.size()) {
            m_input.resize(qsizetype(ZSTD_DStreamInSize()));
            const qint64 count = m_compressed->read(m_input.data(), m_input.size());
            if (count < 0) {
                setErrorString(m_compressed->errorString());
                m_failed = true;
                return -1;
            }
            m_input.resize(count);
            m_inputPos = 0;
            m_compressedRead += count;
            if (count == 0) {
                if (m_frameDone)
                    return 0;
                setErrorString(QStringLiteral("the compressed input ends in the middle of a "
                                              "zstd frame"));
                m_failed = true;
                return -1;
            }
        }
        ZSTD_inBuffer input{m_input.constData(), size_t(m_input.size()), size_t(m_inputPos)};
        const size_t result = ZSTD_decompressStream(m_context, &output, &input);
        m_inputPos = qsizetype(input.pos);
        if (ZSTD_isError(result)) {
            setErrorString(QStringLiteral("the zstd data is damaged: %1")
                               .arg(QString::fromUtf8(ZSTD_getErrorName(result))));
            m_failed = true;
            return -1;
        }
        m_frameDone = result == 0;
    }
    return qint64(output.pos);
}

} // namespace plv
