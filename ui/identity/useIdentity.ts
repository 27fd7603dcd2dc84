// The ID-photo workspace's state: settings, the photo, the hand-moved slots, and what follows
// from them. Nothing is kept between runs and there is no history.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { sheetPapers } from '../frames/sheetPapers';
import { errorText, runExportAction, type ExportFormat } from '../shell/exportService';
import { sheetExportSteps } from './exportSteps';
import { sheetPointer, type PlacementMode, type SheetEdit, type SheetView } from './gestures';
import { defaultAdjustments, defaultOutline, effectiveDpi, type PhotoAdjustments, type PhotoOutline } from './model/adjustments';
import { layoutKey, slotsInForce, type CustomSlots } from './model/customSlots';
import { layoutIdSheet, sheetMargin, slotGap, type SheetAlignment } from './model/layout';
import { customSizeLabel, fallbackCentimetres, isUsableSize, presetTexts, typedMillimetres } from './model/photoSize';
import { importAlertPrefix, readPhotoFile } from './photoFile';
import { naturalSize, type SheetPhoto } from './render/adjustedPhoto';
import { previewCopy } from './render/halvings';

export type Orientation = 'portrait' | 'paysage';

export const startStatus = 'Ajoutez une photo pour préparer votre feuille d’identité.';
export const photoAddedStatus = 'Photo ajoutée. Choisissez un mode de placement et glissez les photos sur la feuille.';

export function useIdentity() {
  const [paperLabel, setPaperLabel] = useState('A4');
  const [orientation, setOrientation] = useState<Orientation>('portrait');
  const [sizeLabel, setSizeLabel] = useState('4 × 4 cm');
  const [widthText, setWidthText] = useState('4');
  const [heightText, setHeightText] = useState('4');
  const [photoCount, setPhotoCount] = useState(24);
  const [sourcePhoto, setSourcePhoto] = useState<HTMLImageElement>();
  // What the preview draws: the photo, or a smaller copy of a big one.
  const [previewPhoto, setPreviewPhoto] = useState<SheetPhoto>();
  const [adjustments, setAdjustments] = useState<PhotoAdjustments>({ ...defaultAdjustments });
  const [alignment, setAlignmentState] = useState<SheetAlignment>('grille');
  const [placementMode, setPlacementMode] = useState<PlacementMode>('groupe');
  const [customSlots, setCustomSlots] = useState<CustomSlots>();
  const [outline, setOutline] = useState<PhotoOutline>({ ...defaultOutline });
  const [exportFormat, setExportFormat] = useState<ExportFormat>('pdf');
  const [busy, setBusy] = useState(false);
  const [statusMessage, setStatusMessage] = useState(startStatus);

  const paper = sheetPapers.find((p) => p.label === paperLabel) ?? sheetPapers[0];
  const pageW = orientation === 'portrait' ? paper.w : paper.h;
  const pageH = orientation === 'portrait' ? paper.h : paper.w;
  const photoW = typedMillimetres(widthText);
  const photoH = typedMillimetres(heightText);
  const layout = useMemo(
    () => layoutIdSheet(pageW, pageH, photoW, photoH, photoCount, sheetMargin, slotGap, alignment),
    [pageW, pageH, photoW, photoH, photoCount, alignment],
  );
  const capacityMax = layout.capacity;
  const key = layoutKey(pageW, pageH, photoW, photoH, photoCount, alignment);
  const activeSlots = useMemo(() => slotsInForce(layout, key, customSlots), [layout, key, customSlots]);
  const natural = sourcePhoto ? naturalSize(sourcePhoto) : undefined;
  const dpi = natural ? effectiveDpi(photoW, photoH, natural.width, natural.height, adjustments.zoom) : 0;

  // A smaller sheet lowers the count; a larger one never raises it.
  useEffect(() => {
    if (capacityMax > 0) setPhotoCount((n) => Math.min(n, capacityMax));
  }, [capacityMax]);

  const choosePhotoSize = useCallback((label: string) => {
    setSizeLabel(label);
    const texts = presetTexts(label);
    if (texts) {
      setWidthText(texts.widthText);
      setHeightText(texts.heightText);
    }
  }, []);

  const typeWidth = useCallback((text: string) => {
    setWidthText(text);
    setSizeLabel(customSizeLabel);
  }, []);
  const typeHeight = useCallback((text: string) => {
    setHeightText(text);
    setSizeLabel(customSizeLabel);
  }, []);
  const leaveWidth = useCallback(() => setWidthText((t) => (isUsableSize(t) ? t : fallbackCentimetres)), []);
  const leaveHeight = useCallback(() => setHeightText((t) => (isUsableSize(t) ? t : fallbackCentimetres)), []);

  const fewer = () => setPhotoCount(Math.max(1, Math.min(photoCount, capacityMax) - 1));
  const more = () => setPhotoCount(Math.min(capacityMax, photoCount + 1));
  const fill = () => setPhotoCount(capacityMax);

  const setAlignment = (value: string) => {
    setAlignmentState(value === 'horizontal' || value === 'vertical' ? value : 'grille');
    setCustomSlots(undefined);
  };
  const recentre = () => setCustomSlots(undefined);

  const setAdjustment = useCallback(
    (field: keyof PhotoAdjustments, value: number) => setAdjustments((a) => ({ ...a, [field]: value })),
    [],
  );
  const resetAdjustments = () => setAdjustments({ ...defaultAdjustments });
  const changeOutline = (change: Partial<PhotoOutline>) => setOutline((o) => ({ ...o, ...change }));

  const importIdPhoto = useCallback(async (file: File) => {
    try {
      const image = await readPhotoFile(file);
      const preview = await previewCopy(image);
      setSourcePhoto(image);
      setPreviewPhoto(preview);
      setAdjustments({ ...defaultAdjustments });
      setStatusMessage(photoAddedStatus);
    } catch (error) {
      window.alert(importAlertPrefix + errorText(error));
    }
  }, []);

  // The pointer reads the workspace as it is at each event, through this ref.
  const viewRef = useRef<SheetView>(undefined as unknown as SheetView);
  viewRef.current = {
    mode: placementMode,
    photo: natural,
    pageW,
    pageH,
    photoW,
    photoH,
    slots: activeSlots,
    adjustments,
    layoutKey: key,
  };
  const pointer = useMemo(
    () =>
      sheetPointer(
        () => viewRef.current,
        (edit: SheetEdit) => {
          if ('customSlots' in edit) setCustomSlots(edit.customSlots);
          else setAdjustments((a) => ({ ...a, ...edit.pan }));
        },
      ),
    [],
  );

  const canExport = !!sourcePhoto && layout.count >= 1 && !busy;
  const exportIdSheet = () => {
    if (!sourcePhoto || layout.count < 1 || busy) return;
    const sheet = { paperLabel, pageW, pageH, slots: activeSlots, photo: sourcePhoto, adjustments, outline, count: layout.count };
    void runExportAction(sheetExportSteps(sheet, exportFormat, setBusy, setStatusMessage));
  };

  return {
    paperLabel, setPaperLabel, orientation, setOrientation,
    sizeLabel, choosePhotoSize, widthText, heightText, typeWidth, typeHeight, leaveWidth, leaveHeight,
    photoCount, fewer, more, fill, capacityMax, layout, activeSlots,
    sourcePhoto, previewPhoto, natural, dpi, importIdPhoto,
    adjustments, setAdjustment, resetAdjustments,
    alignment, setAlignment, recentre, placementMode, setPlacementMode,
    outline, changeOutline,
    exportFormat, setExportFormat, busy, canExport, exportIdSheet, statusMessage,
    pageW, pageH, pointer,
  };
}

export type IdentityState = ReturnType<typeof useIdentity>;
