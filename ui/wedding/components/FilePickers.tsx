// The four hidden file pickers; each is emptied after every choice, so the same file can be chosen again.
import { forwardRef, useImperativeHandle, useRef, type ChangeEvent } from 'react';
import { weddingProjectAccept } from '../model/projectFile';
import type { ImportTarget } from '../asyncOps';

export interface Pickers {
  background(): void;
  border(): void;
  ornament(): void;
  project(): void;
}

interface Props {
  onImage(file: File | undefined, target: ImportTarget): void;
  onProject(file: File | undefined): void;
}

const targets = [
  ['background', 'fond'],
  ['border', 'bordure'],
  ['ornament', 'ornement'],
] as const;

export const FilePickers = forwardRef<Pickers, Props>(function FilePickers({ onImage, onProject }, ref) {
  const inputs = useRef<Record<keyof Pickers, HTMLInputElement | null>>({ background: null, border: null, ornament: null, project: null });
  useImperativeHandle(ref, () => ({
    background: () => inputs.current.background?.click(),
    border: () => inputs.current.border?.click(),
    ornament: () => inputs.current.ornament?.click(),
    project: () => inputs.current.project?.click(),
  }));
  const take = (e: ChangeEvent<HTMLInputElement>) => {
    const file = e.target.files?.[0];
    e.target.value = '';
    return file;
  };
  return (
    <>
      {targets.map(([name, target]) => (
        <input
          key={name}
          ref={(el) => {
            inputs.current[name] = el;
          }}
          type="file"
          accept="image/*"
          hidden
          data-target={target}
          onChange={(e) => onImage(take(e), target)}
        />
      ))}
      <input
        ref={(el) => {
          inputs.current.project = el;
        }}
        type="file"
        accept={weddingProjectAccept}
        hidden
        data-target="projet"
        onChange={(e) => onProject(take(e))}
      />
    </>
  );
});
