/*
 * Writes and reads the bundle container: a header, a JSON index, then the data of the entries back
 * to back in index order. No offsets are stored; ReadIndex gets them by adding up the sizes.
 * Opening checks only the index, and the checksum of an entry is compared when Read fetches it.
 * The bytes come from a descriptor or from memory, a difference that ReadRange hides. Nothing
 * changes after Open and pread moves no shared file position, so threads can read side by side.
 */
#include "platform/assets/BundleFile.h"

#include <algorithm>
#include <cerrno>

#include <boost/endian/conversion.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/base/Files.h"
#include "platform/base/JsonRecords.h"

namespace engine {

BOOST_DESCRIBE_STRUCT(BundleEntry, (), (path, name, kind, references, size, checksum))

namespace {

// Bytes 0 to 7 hold the signature, 8 to 11 the size of the index and 12 to 15 its checksum, both
// little-endian. The index starts at 16.
constexpr std::string_view kSignature = "QXBUNDL1";
constexpr std::size_t kIndexSizeAt = 8;
constexpr std::size_t kIndexChecksumAt = 12;
constexpr std::size_t kHeaderSize = 16;

std::uint32_t Checksum(ByteView data) {
    return static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size()));
}

}  // namespace

Bytes BundleFile::Write(const std::vector<Item>& items) {
    std::vector<BundleEntry> entries;
    std::size_t dataSize = 0;
    for (const Item& item : items) {
        BundleEntry& entry = entries.emplace_back(item.entry);
        entry.size = item.data.size();
        entry.checksum = Checksum(item.data);
        dataSize += item.data.size();
    }
    const std::string index = WriteJson(ToJson(entries));

    // With an index of 200 bytes and items of 10 and 5, the file has 16 + 200 + 15 = 231 bytes,
    // and the second item starts at 226.
    Bytes file(kHeaderSize + index.size() + dataSize);
    std::ranges::copy(AsBytes(kSignature), file.begin());
    boost::endian::store_little_u32(&file[kIndexSizeAt], static_cast<std::uint32_t>(index.size()));
    boost::endian::store_little_u32(&file[kIndexChecksumAt], Checksum(AsBytes(index)));
    auto end = std::ranges::copy(AsBytes(index), file.begin() + kHeaderSize).out;
    for (const Item& item : items)
        end = std::ranges::copy(item.data, end).out;
    return file;
}

std::shared_ptr<const BundleFile> BundleFile::Open(const std::string& path, std::uint64_t offset) {
    if (!FileExists(path))
        return nullptr;
    // Made before the descriptor is opened, so that its destructor closes the descriptor on every
    // early return.
    const std::shared_ptr<BundleFile> file(new BundleFile);
    file->descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file->descriptor_ < 0 || fstat(file->descriptor_, &status) != 0)
        return nullptr;
    file->fileSize_ = status.st_size;
    return file->ReadIndex(offset) ? file : nullptr;
}

std::shared_ptr<const BundleFile> BundleFile::Open(Bytes bytes) {
    const std::shared_ptr<BundleFile> file(new BundleFile);
    file->fileSize_ = bytes.size();
    file->memory_ = std::move(bytes);
    return file->ReadIndex(0) ? file : nullptr;
}

BundleFile::~BundleFile() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool BundleFile::ReadIndex(std::uint64_t offset) {
    try {
        const Bytes header = ReadRange(offset, kHeaderSize);
        if (!AsText(header).starts_with(kSignature))
            return false;
        offset += kHeaderSize;
        const Bytes index = ReadRange(offset, boost::endian::load_little_u32(&header[kIndexSizeAt]));
        if (Checksum(index) != boost::endian::load_little_u32(&header[kIndexChecksumAt]))
            return false;
        offset += index.size();
        entries_ = ParseRecord<std::vector<BundleEntry>>(AsText(index));
    } catch (const Error&) {
        return false;
    }
    for (const BundleEntry& entry : entries_) {
        // The offset never passes the file size, so the subtraction cannot wrap, whereas offset +
        // size could. With 100 bytes and an offset of 90, a size of 10 just fits and 11 is
        // refused.
        if (entry.size > fileSize_ - offset)
            return false;
        offsets_.push_back(offset);
        offset += entry.size;
    }
    return true;
}

Bytes BundleFile::Read(std::size_t index) const {
    const BundleEntry& entry = entries_.at(index);
    Bytes data = ReadRange(offsets_[index], entry.size);
    if (Checksum(data) != entry.checksum)
        throw FormatError("its bytes in the bundle are corrupt");
    return data;
}

Bytes BundleFile::ReadRange(std::uint64_t offset, std::uint64_t size) const {
    // Checked before anything is allocated, so a wild size in a header fails here instead of
    // asking for that much memory.
    if (offset > fileSize_ || size > fileSize_ - offset)
        throw FormatError("the bundle is cut short");
    if (descriptor_ < 0)
        return Bytes(memory_.data() + offset, memory_.data() + offset + size);

    Bytes data(size);
    for (std::size_t done = 0; done < size;) {
        // pread may return fewer bytes than asked, so the loop goes on from `done`. An interrupted
        // call is repeated; a count of 0 means that the file has become shorter since it was
        // opened.
        const ssize_t count =
            pread(descriptor_, data.data() + done, size - done, static_cast<off_t>(offset + done));
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            throw IoError("the bundle can no longer be read");
    }
    return data;
}

}  // namespace engine
