/*
 * Turns JPEG resources of the program file into GDI bitmaps and keeps them by name. On the first
 * request for a name, Get has Decode find the bytes, open them through WIC and copy the converted
 * pixels into a new bitmap; later requests find it in the map. A step that fails throws
 * kNoPicture. The decoding needs COM, which the constructor starts on its own thread.
 */
#include "engine/win32/pictures.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <span>

namespace engine::win32 {
namespace {

using Microsoft::WRL::ComPtr;

void Check(HRESULT result) { Require(SUCCEEDED(result), kNoPicture); }

// The span points into the loaded module, so nothing has to be freed.
std::span<BYTE> FindBytes(Picture picture) {
  HRSRC resource = Require(FindResourceW(nullptr, picture.name, RT_RCDATA), kNoPicture);
  void* bytes = Require(LockResource(LoadResource(nullptr, resource)), kNoPicture);
  return {static_cast<BYTE*>(bytes), SizeofResource(nullptr, resource)};
}

// The returned source is lazy: pixels are decoded when they are copied. The stream does not copy
// the bytes, so they must outlive it.
ComPtr<IWICBitmapSource> OpenImage(std::span<BYTE> bytes) {
  ComPtr<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_PPV_ARGS(&factory)));
  ComPtr<IWICStream> stream;
  Check(factory->CreateStream(&stream));
  Check(stream->InitializeFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())));
  ComPtr<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder));
  Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand));
  ComPtr<IWICBitmapFrameDecode> frame;
  Check(decoder->GetFrame(0, &frame));
  ComPtr<IWICFormatConverter> converter;
  Check(factory->CreateFormatConverter(&converter));
  Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                              nullptr, 0, WICBitmapPaletteTypeCustom));
  return converter;
}

OwnedBitmap Decode(Picture picture) {
  const ComPtr<IWICBitmapSource> image = OpenImage(FindBytes(picture));
  UINT width = 0;
  UINT height = 0;
  Check(image->GetSize(&width, &height));

  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = static_cast<LONG>(width);
  format.bmiHeader.biHeight = -static_cast<LONG>(height);  // negative: the top row comes first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  // Will point into memory that belongs to the bitmap and goes with it.
  void* pixels = nullptr;
  OwnedBitmap bitmap(
      Require(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0), kNoPicture));

  // Four bytes a pixel keep each row a multiple of four, as a DIB requires, so no padding is
  // needed: 800 pixels take 3200 bytes.
  const UINT row_bytes = width * 4;
  Check(image->CopyPixels(nullptr, row_bytes, row_bytes * height, static_cast<BYTE*>(pixels)));
  return bitmap;
}

}  // namespace

// COM stays up between pictures: shutting it down unloads the decoder.
Pictures::Pictures() { Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }

Pictures::~Pictures() { CoUninitialize(); }

// The reference lasts as long as this object, since a map does not move its elements and nothing
// is erased. If Decode throws, nothing is stored and the next call tries again.
const Surface& Pictures::Get(Picture picture) {
  if (!decoded_.contains(picture.name)) decoded_.emplace(picture.name, Decode(picture));
  return decoded_.at(picture.name);
}

}  // namespace engine::win32
