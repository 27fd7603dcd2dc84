// libwebp compiled to WebAssembly, for engines whose canvas encoder has no WebP (WebKitGTK gives
// PNG). The encoder picks its SIMD build where the engine has SIMD; Vite emits the .wasm files as
// assets of the build.
import encode from '@jsquash/webp/encode.js';

/** Encodes RGBA pixels as lossy WebP at a canvas-style quality (0..1). */
export async function encodeWebp(image: ImageData, quality: number): Promise<ArrayBuffer> {
  return encode(image, { quality: Math.min(100, Math.max(0, quality * 100)) });
}
