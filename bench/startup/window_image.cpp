/*
 * Fetches a window's pixels from the X server into a WindowImage and compares, tests and stores
 * such images. GrabWindow asks for the geometry first, because the image request needs the size
 * and the depth. SaveImage and LoadImage share one format, a text header line followed by the raw
 * pixel bytes, so a picture saved in one run can be held against a grab in a later one with
 * SamePicture.
 */
#include "window_image.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr char Magic[] = "KAVELIN-WINDOW-IMAGE";

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter; a
// null reply needs no special case.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

std::optional<WindowImage> GrabWindow(xcb_connection_t *Connection, xcb_window_t Window) {
    Reply<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr),
        &std::free);
    // Past this point both sides are at least 1, which the divisions in IsUniform rely on.
    if (!Geometry || Geometry->width == 0 || Geometry->height == 0)
        return std::nullopt;
    // Only the planes of the window's depth: the padding byte of a 24-bit pixel
    // carries nothing the eye can see, so it must not decide a comparison.
    const uint32_t Planes =
        Geometry->depth >= 32 ? 0xffffffffu : ((uint32_t{1} << Geometry->depth) - 1);
    Reply<xcb_get_image_reply_t> Image(
        xcb_get_image_reply(Connection,
                            xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Window, 0, 0,
                                          Geometry->width, Geometry->height, Planes),
                            nullptr),
        &std::free);
    if (!Image)
        return std::nullopt;
    WindowImage Result;
    Result.Width = Geometry->width;
    Result.Height = Geometry->height;
    Result.Depth = Image->depth;
    const uint8_t *Data = xcb_get_image_data(Image.get());
    // The data lies inside the reply, which is freed on return, so it is copied.
    Result.Pixels.assign(Data, Data + xcb_get_image_data_length(Image.get()));
    return Result;
}

bool SamePicture(const WindowImage &A, const WindowImage &B) {
    return A.Width == B.Width && A.Height == B.Height && A.Depth == B.Depth && A.Pixels == B.Pixels;
}

bool IsUniform(const WindowImage &Image) {
    const size_t Stride = Image.Pixels.size() / Image.Height;
    // For example, 80000 bytes at 200 by 100 give a stride of 800 and 4 bytes per pixel. Pixels
    // smaller than a byte give 0 and count as not uniform.
    const size_t PixelSize = Stride / Image.Width;
    if (PixelSize == 0)
        return false;
    const uint8_t *First = Image.Pixels.data();
    for (size_t Row = 0; Row < Image.Height; ++Row) {
        const uint8_t *Line = First + Row * Stride;
        for (size_t Col = 0; Col < Image.Width; ++Col)
            if (std::memcmp(Line + Col * PixelSize, First, PixelSize) != 0)
                return false;
    }
    return true;
}

bool SaveImage(const WindowImage &Image, const char *Path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> File(std::fopen(Path, "wb"), &std::fclose);
    if (!File)
        return false;
    std::fprintf(File.get(), "%s %u %u %u %zu\n", Magic, unsigned{Image.Width},
                 unsigned{Image.Height}, unsigned{Image.Depth}, Image.Pixels.size());
    return std::fwrite(Image.Pixels.data(), 1, Image.Pixels.size(), File.get()) ==
           Image.Pixels.size();
}

std::optional<WindowImage> LoadImage(const char *Path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> File(std::fopen(Path, "rb"), &std::fclose);
    if (!File)
        return std::nullopt;
    // Magic has 20 characters, so the array holds 21 with the terminator, matching the %20s limit
    // below.
    char Word[sizeof Magic] = {};
    unsigned Width = 0, Height = 0, Depth = 0;
    size_t Size = 0;
    // The newline is read by fgetc because whitespace in the format would also swallow leading
    // pixel bytes that happen to look like blanks.
    if (std::fscanf(File.get(), "%20s %u %u %u %zu", Word, &Width, &Height, &Depth, &Size) != 5 ||
        std::strcmp(Word, Magic) != 0 || std::fgetc(File.get()) != '\n')
        return std::nullopt;
    WindowImage Image;
    Image.Width = static_cast<uint16_t>(Width);
    Image.Height = static_cast<uint16_t>(Height);
    Image.Depth = static_cast<uint8_t>(Depth);
    Image.Pixels.resize(Size);
    if (std::fread(Image.Pixels.data(), 1, Size, File.get()) != Size)
        return std::nullopt;
    return Image;
}
