// The four hidden file pickers. Each is emptied after every choice, so the same file can be
// chosen again at once.
import { forwardRef, useImperativeHandle, useRef, type ChangeEvent } from 'react';
import { projectFileAccept } from '../model';

export type PickerName = 'customFrame' | 'photos' | 'decorations' | 'project';

export interface FilePickersHandle {
  open(name: PickerName): void;
}

interface Props {
  onCustomFrame(file: File | undefined): void;
  onPhotos(files: File[]): void;
  onDecorations(files: File[]): void;
  onProject(file: File): void;
}

const pickers: readonly { name: PickerName; accept: string; multiple: boolean }[] = [
  { name: 'customFrame', accept: 'image/png,image/webp', multiple: false },
  { name: 'photos', accept: 'image/*', multiple: true },
  { name: 'decorations', accept: 'image/*', multiple: true },
  { name: 'project', accept: projectFileAccept, multiple: false },
];

export const FilePickers = forwardRef<FilePickersHandle, Props>(function FilePickers(props, ref) {
  const inputs = useRef<Partial<Record<PickerName, HTMLInputElement | null>>>({});
  useImperativeHandle(ref, () => ({ open: (name) => inputs.current[name]?.click() }), []);

  const chosen = (name: PickerName) => (event: ChangeEvent<HTMLInputElement>) => {
    const files = [...(event.target.files ?? [])];
    event.target.value = '';
    if (name === 'customFrame') props.onCustomFrame(files[0]);
    else if (name === 'photos') props.onPhotos(files);
    else if (name === 'decorations') props.onDecorations(files);
    else if (files[0]) props.onProject(files[0]);
  };

  return (
    <>
      {pickers.map((p) => (
        <input
          key={p.name}
          ref={(el) => {
            inputs.current[p.name] = el;
          }}
          type="file"
          hidden
          data-picker={p.name}
          accept={p.accept}
          multiple={p.multiple}
          onChange={chosen(p.name)}
        />
      ))}
    </>
  );
});
