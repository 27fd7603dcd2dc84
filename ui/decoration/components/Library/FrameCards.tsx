// The card grid of the frames tab. 404 cards, each showing its frame's small thumbnail: a
// picture is asked for only while its card is near the visible part of the list, and decoded
// off the main thread.
import { memo, useCallback, useEffect, useRef, useState } from 'react';
import { frameThumbSrc } from '../../../frames/frameThumbs';
import type { FrameCatalogEntry } from '../../../frames/types';

/** How far beyond the visible part of the list thumbnails are kept. */
const lookAhead = '300px 0px';

let observer: IntersectionObserver | null = null;
const watched = new Map<Element, (near: boolean) => void>();

function watch(element: Element, onChange: (near: boolean) => void): () => void {
  if (typeof IntersectionObserver !== 'function') {
    onChange(true);
    return () => {};
  }
  // The list scrolls inside the sidebar; the viewport stands in for it when there is none.
  const root = element.closest('.sidebar');
  if (!observer || observer.root !== root) {
    observer?.disconnect();
    observer = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) watched.get(entry.target)?.(entry.isIntersecting);
      },
      { root, rootMargin: lookAhead },
    );
    for (const el of watched.keys()) observer.observe(el);
  }
  watched.set(element, onChange);
  observer.observe(element);
  return () => {
    watched.delete(element);
    observer?.unobserve(element);
  };
}

/** The thumbnails' encoded bytes, small (about 11 kB each), kept so that scrolling back asks for none. */
const thumbBytes = new Map<string, Promise<Blob | null>>();

function thumbBlob(src: string): Promise<Blob | null> {
  let bytes = thumbBytes.get(src);
  if (!bytes) {
    bytes = fetch(src)
      .then((r) => (r.ok ? r.blob() : null))
      .catch(() => null);
    thumbBytes.set(src, bytes);
  }
  return bytes;
}

/**
 * The address a card's picture is shown from while the card is near the view. The engine keeps
 * what it decoded for a page address after the card let it go (WebKit: 60 MB for the 404 cards),
 * and an image element holds its picture until it is collected: so the picture comes from a blob
 * address, and as the card goes the element lets go of it and the address is revoked, which takes
 * the decoded picture with it. Where the bytes cannot be fetched the picture's own address serves.
 */
function useThumbAddress(src: string | null, shown: { current: HTMLImageElement | null }): string | null {
  const [address, setAddress] = useState<string | null>(null);
  useEffect(() => {
    if (src === null) return undefined;
    let live = true;
    let url: string | null = null;
    if (typeof URL.createObjectURL !== 'function' || typeof fetch !== 'function') {
      setAddress(src);
    } else {
      void thumbBlob(src).then((blob) => {
        if (!live) return;
        url = blob ? URL.createObjectURL(blob) : null;
        setAddress(url ?? src);
      });
    }
    return () => {
      live = false;
      shown.current?.removeAttribute('src');
      shown.current = null;
      if (url) URL.revokeObjectURL(url);
      setAddress(null);
    };
  }, [src, shown]);
  return src === null ? null : address;
}

/**
 * A thumbnail that holds its picture only while its card is near the visible part of the list,
 * so that scrolling through 404 cards never keeps 404 decoded pictures.
 */
export function LazyThumb({ src, alt = '' }: { src: string; alt?: string }) {
  const ref = useRef<HTMLSpanElement>(null);
  const [near, setNear] = useState(false);
  useEffect(() => (ref.current ? watch(ref.current, setNear) : undefined), []);
  // The element last shown, kept past its removal so that it can let go of its picture.
  const shown = useRef<HTMLImageElement | null>(null);
  const address = useThumbAddress(near ? src : null, shown);
  const keep = useCallback((img: HTMLImageElement | null) => {
    if (img) shown.current = img;
  }, []);
  return (
    <span className="asset-thumb" ref={ref}>
      {address ? <img ref={keep} src={address} alt={alt} decoding="async" data-src={src} /> : null}
    </span>
  );
}

interface Props {
  frames: readonly FrameCatalogEntry[];
  /** The frame shown by the selected layer, if any. */
  selectedFrameId: string | undefined;
  noFrameSelected: boolean;
  onChoose(frameId: string): void;
  onNoFrame(): void;
}

export const FrameCards = memo(function FrameCards({ frames, selectedFrameId, noFrameSelected, onChoose, onNoFrame }: Props) {
  return (
    <div className="asset-grid">
      <button type="button" className={`asset-card no-frame${noFrameSelected ? ' selected' : ''}`} onClick={onNoFrame}>
        <span className="asset-thumb">Sans cadre</span>
        <span>Photo libre</span>
      </button>
      {frames.map((frame) => (
        <FrameCard key={frame.id} frame={frame} selected={frame.id === selectedFrameId} onChoose={onChoose} />
      ))}
    </div>
  );
});

const FrameCard = memo(function FrameCard({
  frame,
  selected,
  onChoose,
}: {
  frame: FrameCatalogEntry;
  selected: boolean;
  onChoose(id: string): void;
}) {
  return (
    <button
      type="button"
      className={`asset-card${selected ? ' selected' : ''}`}
      data-frame={frame.id}
      onClick={() => onChoose(frame.id)}
    >
      <LazyThumb src={frameThumbSrc(frame)} />
      <span>{frame.title}</span>
      <small>{frame.type}</small>
    </button>
  );
});
