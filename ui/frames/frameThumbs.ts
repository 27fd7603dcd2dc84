// The small picture a frame card shows. The artwork build writes one per catalogue frame,
// twice the card's height, so the frames tab never decodes full frames to show a few rows.
import type { FrameCatalogEntry } from './types';

const catalogueFrame = /^\/assets\/frames\/([a-z0-9]+-\d\d)\.webp$/;

/** The card thumbnail of a frame; a frame without one (an older set) shows its own picture. */
export function frameThumbSrc(frame: Pick<FrameCatalogEntry, 'src'>): string {
  const m = catalogueFrame.exec(frame.src);
  return m ? `/assets/frame-thumbs/${m[1]}.webp` : frame.src;
}
