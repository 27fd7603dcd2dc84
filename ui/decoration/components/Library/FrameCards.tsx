// The card grid of the frames tab. 404 cards, each showing its frame's small thumbnail: a
// picture is asked for only while its card is near the visible part of the list, and decoded
// off the main thread.
import { memo, useEffect, useRef, useState } from 'react';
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

/**
 * A thumbnail that holds its picture only while its card is near the visible part of the list,
 * so that scrolling through 404 cards never keeps 404 decoded pictures.
 */
export function LazyThumb({ src, alt = '' }: { src: string; alt?: string }) {
  const ref = useRef<HTMLSpanElement>(null);
  const [near, setNear] = useState(false);
  useEffect(() => (ref.current ? watch(ref.current, setNear) : undefined), []);
  return (
    <span className="asset-thumb" ref={ref}>
      {near ? <img src={src} alt={alt} decoding="async" /> : null}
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
